#include "catalogue/relation_kinds.h"

#include "catalogue/listing.h"
#include "frame/classification.h"

#include <algorithm>

namespace plov::catalogue {
namespace {

using Visit = RelationKind::Visit;

Query inRange(const GlobalFields& GLO, const Text& columns) {
    Query query = chosenEmployees(GLO);
    query.where.push_back(between(columns, GLO.RELACIOND, GLO.RELACIONH));
    return query;
}

// Relations that are fields of the employee.

Query employeesBy(const GlobalFields& GLO, const Text& columns) {
    Query query = inRange(GLO, columns);
    query.order = join({classificationOrder(GLO.QCL), columns, employeeOrder(GLO)}, ",");
    return query;
}

Text accounts(const EMP& employee, const Text& indicator) {
    return join({employee.BANCO, employee.SUCURSAL, fixedWidth(employee.CTA_BCO, 16), employee.BANCO_G,
                 employee.SUCURSAL_G, fixedWidth(employee.CTA_BCO_G, 16), indicator},
                ";");
}

void paymentForms(Context& run, const Visit& visit) {
    for (const EMP& employee : select(run, run.EMP, employeesBy(run.GLO, "EMP.FORMAPAGO"))) {
        KAVEL::FPF FPF;
        if (!run.fetch(FPF, employee.FORMAPAGO))
            FPF.DESCRIPCION = cut("Forma Pago NO Existe " + employee.FORMAPAGO, 30);
        visit({"Forma Pago : ", employee.FORMAPAGO, FPF.DESCRIPCION}, accounts(employee, FPF.INDICADOR));
    }
}

/// Only those who are paid through a bank, which an unknown payment form is taken to be.
void banks(Context& run, const Visit& visit, const Text& bankColumn, const Text& branchColumn) {
    const bool byBranch = run.GLO.USASUC;
    for (auto rows =
             select(run, run.EMP, employeesBy(run.GLO, byBranch ? bankColumn + ',' + branchColumn : bankColumn));
         rows.next();) {
        if (run.fetch(run.FPF, run.EMP.FORMAPAGO) && run.FPF.INDICADOR != "S") continue;
        const Text bank = valueOfFields(run, bankColumn);
        Related related{"Banco Girador : ", bank, run.fetch(run.BCO, bank) ? run.BCO.NOMBRE : "Banco No existe"};
        if (byBranch) {
            const Text branch = valueOfFields(run, branchColumn);
            related.code += branch;
            related.description += ' ' + (run.fetch(run.BCU, bank, branch) ? run.BCU.NOMBRE : "Sucursal No existe");
        }
        visit(related, accounts(run.EMP, "S"));
    }
}

void employeeBanks(Context& run, const Visit& visit) {
    banks(run, visit, "EMP.BANCO", "EMP.SUCURSAL");
}

void payingBanks(Context& run, const Visit& visit) {
    banks(run, visit, "EMP.BANCO_G", "EMP.SUCURSAL_G");
}

// Relations with a table of their own.

struct Ties {
    Text from;
    Text range;      ///< the columns that the bounds are compared with
    Text order;      ///< of the whole table
    Text ofEmployee; ///< the order of one employee's rows, in a classified report
    Text condition;
    StopMessage stop;
};

template <KAVEL::Record R>
void forEachTie(Context& run, const Ties& ties, const std::function<void()>& visit) {
    Query query = inRange(run.GLO, ties.range);
    query.from = ties.from;
    query.where.push_back(ties.condition);
    query.order = (isClassified(run.GLO) ? query.order : ties.order) + ",EMP.EMPLEADO," + ties.ofEmployee;
    query.stop = ties.stop;
    forEachWithEmployee(run, R::table(), query, visit);
}

void variables(Context& run, const Visit& visit) {
    const Text code = "EMV.VARIABLE_";
    forEachTie<KAVEL::EMV>(run, {joinedToEmployee("EMV"), code, code, code}, [&] {
        const auto VEP = run.find<KAVEL::VEP>(run.EMV.VARIABLE_);
        visit({"Variable : ", VEP.VARIABLE_, VEP.DESCRIPCION},
              concat(VEP.VARIABLE_, ";", fixedWidth(VEP.DESCRIPCION, 20), ",", run.EMV.DATO, ";", VEP.DLL));
    });
}

void enrolments(Context& run, const Visit& visit) {
    const Ties ties{.from = "ESE JOIN EMP ON ESE.DOCTO_IDENT = EMP.DOCTO_IDENT",
                    .range = "ESE.EMP_SS",
                    .order = "ESE.EMP_SS,ESE.SUCURSAL,ESE.SERVICIO,ESE.DOCTO_IDENT,ESE.F_VIGENCIA",
                    .ofEmployee = "ESE.SERVICIO",
                    .stop = briefStop};
    forEachTie<KAVEL::ESE>(run, ties, [&] {
        const KAVEL::ESE& ESE = run.ESE;
        const Text name = run.find<KAVEL::ESS>(ESE.EMP_SS).NOMBRE;
        const Text administrator = isClassified(run.GLO) ? ESE.EMP_SS + ';' + fixedWidth(name, 25) + ',' : "";
        visit({"Administradora : ", ESE.EMP_SS, name}, administrator + ESE.SUCURSAL + ';' + ESE.SERVICIO);
    });
}

void funds(Context& run, const Visit& visit) {
    const Text code = "FEM.FONDO";
    forEachTie<KAVEL::FEM>(run, {joinedToEmployee("FEM"), code, code, code}, [&] {
        const Text name = run.find<KAVEL::FNC>(run.FEM.FONDO).DESCRIPCION;
        visit({"Fondo : ", run.FEM.FONDO, name}, run.FEM.FONDO + ';' + name);
    });
}

void associations(Context& run, const Visit& visit) {
    const Ties ties{.from = joinedToEmployee("ASE"),
                    .range = "ASE.ASOCIACION",
                    .order = "ASE.ASOCIACION",
                    .ofEmployee = "ASE.CONCEPTO",
                    .stop = briefStop};
    forEachTie<KAVEL::ASE>(run, ties, [&] {
        const KAVEL::ASE& ASE = run.ASE;
        const Text name = run.find<KAVEL::ASO>(ASE.ASOCIACION).DESCRIPCION;
        const Text association = isClassified(run.GLO) ? ASE.ASOCIACION + ';' + fixedWidth(name, 25) + ';' : "";
        visit({"Asociacion : ", ASE.ASOCIACION, name},
              association + join({ASE.CONCEPTO, fixedWidth(run.find<KAVEL::CPT>(ASE.CONCEPTO).DESCRIPCION, 20),
                                  format(ASE.PORCENTAJE, "@n_5.2"), format(ASE.VALOR, "@n_9")},
                                 ";"));
    });
}

void groupings(Context& run, const Visit& visit) {
    const Text withDatum = "OGR.AGRUPACION,OGR.DATO";
    const Ties ties{.from = "OGR JOIN EMP ON OGR.OFICIO = EMP.EMPLEADO",
                    .range = run.GLO.USADAT ? withDatum : "OGR.AGRUPACION",
                    .order = withDatum,
                    .ofEmployee = withDatum,
                    .condition = equals("OGR.TIPO", "E")};
    forEachTie<KAVEL::OGR>(run, ties, [&] {
        const KAVEL::OGR& OGR = run.OGR;
        const Text name = run.find<KAVEL::AGR>(OGR.AGRUPACION).DESCRIPCION;
        const Text datum = run.find<KAVEL::AGD>(OGR.AGRUPACION, OGR.DATO).DESCRIPCION;
        visit(run.GLO.USADAT ? Related{"Agrupacion Dato : ", OGR.AGRUPACION + OGR.DATO, name + ' ' + datum}
                             : Related{"Agrupacion : ", OGR.AGRUPACION, name},
              (isClassified(run.GLO) ? OGR.AGRUPACION + ';' : "") + OGR.DATO + ';' + datum);
    });
}

const Text accountsHeading = "Banco Sucursal Cuenta        Banco Sucursal Cuenta         Ind";

const std::vector<RelationKind> kinds{
    {"Forma Pago", paymentForms, true, accountsHeading},
    {"Banco Empleado", employeeBanks, true, accountsHeading},
    {"Banco Girador", payingBanks, true, accountsHeading},
    {"Variables", variables, false, "Variable  Descripcion             Dato         dll  "},
    {"Seguridad Social", enrolments, false, "Sucursal Servicio", "Empresa  Descripcion        Sucursal Servicio"},
    {"Fondos", funds, false, "Fondo  Descripcion"},
    {"Asociaciones", associations, false, "Concepto  Descripcion             %       Valor  ",
     "Asociacion  Descripcion      Concepto  Descripcion  %       Valor"},
    {"Agrupaciones", groupings, false, "Dato  Descripcion", "Agrupacion Dato  Descripcion"},
};

} // namespace

const RelationKind* chosenRelation(const GlobalFields& GLO) {
    const auto found = std::ranges::find(kinds, GLO.INFOREL, &RelationKind::name);
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace plov::catalogue
